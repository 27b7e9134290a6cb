/*
 * Opens an address through the replaceable opener when one is set, else through QDesktopServices;
 * setter and caller share one function-local std::function that starts empty.
 */
#include "services/shell.h"

#include <QDesktopServices>
#include <QUrl>

#include "services/text.h"

namespace quillory::services {
namespace {

ShellOpener& opener() {
    static ShellOpener o;
    return o;
}

}  // namespace

void SetShellOpener(ShellOpener o) { opener() = std::move(o); }

bool TMisc::Open(std::u16string_view sCommand) {
    const QString address = qs(sCommand);
    if (opener()) return opener()(address);
    return QDesktopServices::openUrl(QUrl(address));
}

}  // namespace quillory::services
