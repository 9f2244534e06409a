#include "game/Settings.h"

#include "game/ColorText.h"
#include "platform/Registry.h"

namespace Settings {

void ConfigureStore(TmRegistry& store, const std::string& storeFile) {
    store.RootKey = TRootKey::rkLocalMachine;
    store.Key = StoreKey;
    store.CanCreate = true;
    store.SetStoreFile(storeFile.empty() ? TmRegistry::DefaultStoreFile() : storeFile);
}

bool StoreRestoredDefaults(TmRegistry& store) {
    store.PutValue(Skin, "");
    store.PutValue(BackColor, ColorToString(DefaultBackColor));
    store.PutValue(BackImage, "");
    store.PutValue(CSpeed, "1");
    return store.SaveValues();
}

} // namespace Settings
