#include "app/form1.h"
#include "app/drawingnotice.h"
#include "app/paintbox.h"
#include "construction/planeentry.h"
#include "solid/solidlist.h"
#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

// Edit > Point by name: a line below the drawing area where a point is typed as on the command
// line. It stays open after a point is picked, so the three points of a problem go in one after
// another. The line itself is built when the bar first opens: a line edit lays out its text as it
// is made, which cost the start a share of its time to the first frame.
QWidget* TForm1::buildPointEntry()
{
    auto* bar = new QWidget;
    bar->setObjectName("PointEntryBar");
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 2, 4, 2);
    PointEntryMessage = new QLabel;
    PointEntryMessage->setObjectName("PointEntryMessage");
    PointEntryMessage->setStyleSheet("color: #b00000");
    layout->addWidget(PointEntryMessage, 2);
    bar->hide();

    Pointbyname1 = new QAction(tr("Point by &name..."), this);
    Pointbyname1->setObjectName("Pointbyname1");
    Pointbyname1->setStatusTip(tr("Pick a point by typing it: D1, mid:AB, BB1@1/4, BB1 1:3"));
    Pointbyname1->setShortcuts({QKeySequence(Qt::Key_Period), QKeySequence(Qt::CTRL | Qt::Key_L)});
    connect(Pointbyname1, &QAction::triggered, this, [this] { Run(&TForm1::PointbynameClick); });
    return bar;
}

// The caption and the line, in front of the message.
void TForm1::buildPointEntryLine()
{
    auto* caption = new QLabel(tr("&Point:"));
    PointEntry = new QLineEdit;
    PointEntry->setObjectName("PointEntry");
    PointEntry->setPlaceholderText(tr("D1, mid:AB, BB1@1/4 or BB1 1:3, then Enter"));
    PointEntry->setToolTip(tr("A vertex, a midpoint, a share of an edge from its first-named end, or a ratio "
                              "measured from the first-named end; Esc closes"));
    caption->setBuddy(PointEntry);
    auto* layout = static_cast<QBoxLayout*>(PointEntryMessage->parentWidget()->layout());
    layout->insertWidget(0, caption);
    layout->insertWidget(1, PointEntry, 1);
}

void TForm1::PointbynameClick()
{
    if (!PointEntry)
        buildPointEntryLine();
    PointEntry->parentWidget()->show();
    PointEntry->setFocus();
    PointEntry->selectAll();
}

void TForm1::PointEntryReturn()
{
    QString message;
    if (!CurrentSolid)
        message = tr("Choose a solid first.");
    else if (awaitsReference()) {
        try {
            GiveReference(ParseReferenceEntry(PointEntry->text(), ReferenceCount(CurrentSolid->PlaneBy),
                                              {*CurrentSolid, SolidName}));
            PointEntry->clear();
        } catch (const PointEntryError& e) {
            message = e.what();
        }
    } else if (CurrentSolid->PickedCount >= CurrentSolid->PointsWanted())
        message = tr("Three points are picked: undo one first.");
    else {
        try {
            const PointRef place = ParsePointEntry(PointEntry->text(), {*CurrentSolid, SolidName});
            CurrentSolid->UndonePoints.clear();
            CurrentSolid->PickRef(place);
            PointEntry->clear();
        } catch (const PointEntryError& e) {
            message = e.what();
        }
    }
    PointEntryMessage->setText(message);
    if (!message.isEmpty())
        Notice->showText(message);
}

// Esc also gives the keys back to the drawing area.
bool TForm1::pointEntryKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Run(&TForm1::PointEntryReturn);
        return true;
    case Qt::Key_Escape:
        PointEntry->parentWidget()->hide();
        PointEntryMessage->clear();
        PaintBox1->setFocus();
        return true;
    default:
        return false;
    }
}
