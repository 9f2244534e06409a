# One static library per subsystem. Sources are picked up from the folder so that
# adding a file needs no edit here.
function(vq_subsystem_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    set(all_sources ${sources})
    list(FILTER sources INCLUDE REGEX "\\.(cpp|qrc)$")
    if(sources)
        add_library(${name} STATIC ${all_sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    else()
        # A subsystem that has no code yet.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    endif()
endfunction()

# A GoogleTest binary with the shared main that creates the QApplication.
# LABELS hostile marks a binary of hostile-input tests, which the test command
# runs once more in the sanitizer build.
function(vq_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PROPERTIES;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE vq_test_main ${ARG_LIBS} GTest::gtest)
    set(labels ${ARG_LABELS})
    if(NOT labels)
        set(labels unit)
    endif()
    # A test that calls GTEST_SKIP is reported as skipped, not as passed.
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${labels}"
        SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]" ${ARG_PROPERTIES}
        DISCOVERY_TIMEOUT 60)
endfunction()
