// The program speaks German: Qt's own dialogs (file, printer, message box buttons) too.
#pragma once

namespace velorin::platform {

// Loads Qt's German translations into the running application. False when they are not
// installed; the dialogs then keep Qt's English texts.
bool installGermanTranslations();

} // namespace velorin::platform
