/*
 * Joins a fixed heading with a licence file built into the program and shows the result in a
 * read-only dialog.
 */
#include "app/presentation/credits.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quillory::app {

QString CreditsText() {
    QFile licence(QStringLiteral(":/credits/holidays-LICENSE"));
    // If the resource cannot be opened the data is empty, and the credits show the heading alone.
    const QString data = licence.open(QIODevice::ReadOnly) ? QString::fromUtf8(licence.readAll()) : QString();
    return QStringLiteral("Holidays of the world's countries\n\n") + data;
}

void btnCreditsClick(Form& form) {
    auto* dialog = new QDialog(form.Form1);
    dialog->setObjectName(QStringLiteral("CreditsDialog"));
    dialog->setWindowTitle(QStringLiteral("Credits"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* text = new QPlainTextEdit(CreditsText(), dialog);
    text->setObjectName(QStringLiteral("txtCredits"));
    text->setReadOnly(true);
    text->setAccessibleName(QStringLiteral("Credits"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // Close has the reject role, so the box emits rejected; reject() then also deletes the dialog,
    // because of WA_DeleteOnClose.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* column = new QVBoxLayout(dialog);
    column->addWidget(text, 1);
    column->addWidget(buttons);
    dialog->resize(640, 480);
    // open() returns at once, so the dialog has to live on the heap beyond this function.
    dialog->open();
}

}  // namespace quillory::app
