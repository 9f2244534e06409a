#pragma once
// Skins written for the object names the game's controls once had (numbered
// names such as "spSkinPanel3" or "Form2") still select what they meant:
// before a skin's style sheet is applied, its selectors on those names are
// rewritten to the skin roles and the role names the controls carry now. The
// one list of the old names is here.

#include <QString>

namespace Platform {

// The style sheet with every selector on an old object name rewritten: an
// "#name" or [objectName="name"] of one control becomes the control's name
// now (one selector for each control that had the name, as several windows
// had a "spSkinPanel1"), and [objectName^="spSkinPanel"] and the like, which
// selected every control of a kind by its name, become the kind's skin role.
QString MapOldObjectNames(const QString& styleSheet);

} // namespace Platform
