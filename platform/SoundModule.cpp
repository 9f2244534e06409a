/*
 * Finds the sound library next to the program or in its installed place, loads it and hands out
 * its two entry points as function pointers. SoundModule does the search once and keeps the
 * result; LoadSoundModule does the loading for a given file. Failure is not an exception but a
 * module whose Loaded() is false, which callers have to test before using the pointers.
 */
#include "platform/SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>

namespace Platform {

QString SoundModuleFileName() {
    return QStringLiteral("vqblackjack-sound.so");
}

TSoundModule LoadSoundModule(const QString& file) {
    TSoundModule module;
    if (!QFileInfo(file).isFile())
        return module;
    // Kept for good: QLibrary's destructor leaves the module loaded.
    QLibrary library(file);
    if (!library.load()) {
        std::fprintf(stderr, "Sound is off: %s\n", qPrintable(library.errorString()));
        return module;
    }
    module.OutputAvailable =
        reinterpret_cast<bool (*)()>(library.resolve("vq_sound_output_available"));
    module.CreateOutput =
        reinterpret_cast<TWaveOutput* (*)(QObject*)>(library.resolve("vq_sound_output_create"));
    // A name that cannot be resolved gives a null pointer. With only one of the two found, the
    // module is reset so that no half-filled one gets out.
    if (!module.Loaded()) {
        std::fprintf(stderr, "Sound is off: %s is not the game's sound module\n", qPrintable(file));
        module = TSoundModule();
    }
    return module;
}

const TSoundModule& SoundModule() {
    // The program's folder is known once the application object exists.
    static const TSoundModule none;
    // This answer is not remembered: the static below is not yet initialised, so a later call,
    // with the application object there, still does the search.
    if (!QCoreApplication::instance())
        return none;
    static const TSoundModule module = [] {
        const QDir programDir(QCoreApplication::applicationDirPath());
        for (const QString& folder :
             {QStringLiteral("."), QStringLiteral(VQ_SOUND_MODULE_FROM_BIN)}) {
            const QString file =
                QDir::cleanPath(programDir.filePath(folder + '/' + SoundModuleFileName()));
            // The first folder that holds the file decides. If that file fails to load, the next
            // folder is not tried.
            if (QFileInfo(file).isFile())
                return LoadSoundModule(file);
        }
        return TSoundModule();
    }();
    return module;
}

} // namespace Platform
