# The README's "How to play" and "The odds" are the text the How to Play window
# shows (data/help/how-to-play.md), copied between two marker lines. This
# script puts the help text between them again after the text was edited:
#
#     cmake -P cmake/ReadmeHelp.cmake
#
# The test help_readme_agrees (tests/windows) fails while the two differ.
get_filename_component(root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
set(readme ${root}/README.md)
set(help ${root}/data/help/how-to-play.md)
set(begin_marker "<!-- The help text, data/help/how-to-play.md: edit it there, then run cmake -P cmake/ReadmeHelp.cmake -->\n")
set(end_marker "<!-- End of the help text -->\n")

file(READ ${readme} text)
file(READ ${help} help_text)
string(FIND "${text}" "${begin_marker}" begin)
string(FIND "${text}" "${end_marker}" end)
if(begin EQUAL -1 OR end EQUAL -1 OR end LESS begin)
    message(FATAL_ERROR "README.md has no help-text markers in order")
endif()
string(LENGTH "${begin_marker}" begin_length)
math(EXPR help_start "${begin} + ${begin_length}")
string(SUBSTRING "${text}" 0 ${help_start} head)
string(SUBSTRING "${text}" ${end} -1 tail)
# Whole or not at all: a temporary file beside it, then the rename.
file(WRITE ${readme}.tmp "${head}${help_text}${tail}")
file(RENAME ${readme}.tmp ${readme})
