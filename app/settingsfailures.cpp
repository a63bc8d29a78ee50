#include "app/errordisplay.h"
#include "app/form1.h"
#include "catalogue/revolution.h"
#include "prefs/preferences.h"
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

enum class FailedSaveAnswer { CloseWithoutSaving, Retry, Cancel };

// Cancel is the default, so that Enter keeps the window, as it always did.
FailedSaveAnswer askAfterFailedSave(QWidget* parent, const EIniFileException& error)
{
    QMessageBox box(QMessageBox::Warning, WindowCaption, QString::fromLocal8Bit(error.what()),
                    QMessageBox::NoButton, parent);
    box.setInformativeText(TForm1::tr("Close without saving ends the program; the window's place, size and "
                                      "bars are not kept."));
    QPushButton* leave = box.addButton(TForm1::tr("Close without saving"), QMessageBox::DestructiveRole);
    QPushButton* retry = box.addButton(QMessageBox::Retry);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == leave)
        return FailedSaveAnswer::CloseWithoutSaving;
    return box.clickedButton() == retry ? FailedSaveAnswer::Retry : FailedSaveAnswer::Cancel;
}

} // namespace

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!mayDiscardLesson()) {
        event->ignore();
        return;
    }
    bool closes = false;
    Run([&] {
        for (;;) {
            try {
                FormClose();
                closes = true;
                return;
            } catch (const EIniFileException& e) {
                const FailedSaveAnswer answer = askAfterFailedSave(this, e);
                if (answer == FailedSaveAnswer::Cancel)
                    return;
                if (answer == FailedSaveAnswer::CloseWithoutSaving) {
                    // The rest of the close sequence still runs; only the layout is lost.
                    ReleaseGeneratedBuffers();
                    closes = true;
                    return;
                }
            }
        }
    });
    event->setAccepted(closes);
}

// Said once, when the window is up: the program then runs on the defaults and never replaces the
// file it could not read.
void TForm1::warnIfSettingsUnreadable()
{
    const QString cause = SettingsFile->ReadError();
    if (cause.isEmpty())
        return;
    const QString text = tr("Unable to read %1\n%2\nThe default settings are used, and the file will not be "
                            "overwritten.").arg(SettingsFile->FileName(), cause);
    QTimer::singleShot(0, this, [this, text] {
        QMessageBox::warning(this, WindowCaption, text);
    });
}
