/*
 * Builds the HTML that Help > Keys and mouse shows and shows it in a modal dialog. The text draws
 * on three sources: the window's static key table, every action of the window that has a shortcut,
 * and the fixed list of mouse gestures below. The key and gesture texts are stored untranslated
 * and pass through tr in the "TForm1" context only when the text is built, so the dialog follows
 * the language the program runs in.
 */
#include "app/form1.h"
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace {

// Both fields are source texts for tr, not what the user sees.
struct GestureRecord {
    const char* Gesture;
    const char* Does;
};

// What TPaintBox makes of the mouse, in the words of its users.
constexpr GestureRecord Gestures[] = {
    {QT_TRANSLATE_NOOP("TForm1", "Click (moving less than 4 pixels)"),
     QT_TRANSLATE_NOOP("TForm1", "Pick a point: a vertex, an edge's midpoint, a point of an edge or of a visible face")},
    {QT_TRANSLATE_NOOP("TForm1", "Shift+click"),
     QT_TRANSLATE_NOOP("TForm1", "Pick a point without snapping to vertices and edges")},
    {QT_TRANSLATE_NOOP("TForm1", "Left drag from a point's marker"),
     QT_TRANSLATE_NOOP("TForm1", "Drag that point along its edge or over its face")},
    {QT_TRANSLATE_NOOP("TForm1", "Left drag elsewhere"),
     QT_TRANSLATE_NOOP("TForm1", "Turn the solid like a trackball, about 90\u00b0 per 300 pixels")},
    {QT_TRANSLATE_NOOP("TForm1", "Right or middle drag"),
     QT_TRANSLATE_NOOP("TForm1", "Move the solid; its middle stays under the cursor")},
    {QT_TRANSLATE_NOOP("TForm1", "Wheel"),
     QT_TRANSLATE_NOOP("TForm1", "Zoom the picture about the cursor, 10% a notch")},
    {QT_TRANSLATE_NOOP("TForm1", "Rest the mouse on the solid"),
     QT_TRANSLATE_NOOP("TForm1", "Highlight and name the place a click would pick")},
};

// Both cells are escaped, so an ampersand or angle bracket in a key name or a translation shows as
// itself instead of being read as markup.
QString row(const QString& keys, const QString& does)
{
    return QString("<tr><td><b>%1</b></td><td>%2</td></tr>").arg(keys.toHtmlEscaped(), does.toHtmlEscaped());
}

// Drops every & mnemonic mark and a trailing "...": an action with text "Save &as..." is listed as
// "Save as".
QString commandName(const QAction* action)
{
    QString name = action->text().remove('&');
    if (name.endsWith("..."))
        name.chop(3);
    return name;
}

}

// Keys with the same effect share a row, in the table's order.
QString TForm1::KeysAndMouseText() const
{
    QString html = "<h3>" + tr("Keys (main keyboard or keypad)") + "</h3><table cellspacing=4>";
    // Pairs of joined key names and the translated text they share. Return and Enter have the same
    // text, so they make one row, "Return, Enter" in the platform's native key names; +, =
    // likewise share "Zoom in".
    std::vector<std::pair<QString, QString>> keys;
    for (const WindowKey& k : WindowKeys()) {
        const QString name = QKeySequence(k.Key).toString(QKeySequence::NativeText);
        const QString does = tr(k.Does);
        // The match is on the translated text, so rows merge only where the table repeats a text
        // word for word.
        auto same = std::find_if(keys.begin(), keys.end(), [&](const auto& r) { return r.second == does; });
        if (same == keys.end())
            keys.emplace_back(name, does);
        else
            same->first += ", " + name;
    }
    for (const auto& [names, does] : keys)
        html += row(names, does);
    html += "</table><h3>" + tr("Commands") + "</h3><table cellspacing=4>";
    // Each action gets one row holding all its shortcuts; actions without a shortcut are left out.
    // findChildren reaches only actions in this window's object tree, in its order.
    QList<const QAction*> listed;
    for (const QAction* action : findChildren<QAction*>()) {
        if (action->shortcuts().isEmpty() || listed.contains(action))
            continue;
        listed << action;
        QStringList shortcuts;
        for (const QKeySequence& s : action->shortcuts())
            shortcuts << s.toString(QKeySequence::NativeText);
        // The action's own text is used as it stands, without tr.
        html += row(shortcuts.join(", "), commandName(action));
    }
    html += "</table><h3>" + tr("Mouse in the drawing area") + "</h3><table cellspacing=4>";
    for (const GestureRecord& g : Gestures)
        html += row(tr(g.Gesture), tr(g.Does));
    return html + "</table>";
}

void TForm1::KeysAndMouse1Click()
{
    // The dialog lives on the stack and exec blocks until it closes. The browser, buttons and
    // layout become the dialog's children through the layout and are deleted with it. Close emits
    // rejected, which ends exec.
    QDialog dialog(this);
    dialog.setObjectName("KeysDialog");
    dialog.setWindowTitle(tr("Keys and mouse"));
    auto* text = new QTextBrowser;
    text->setObjectName("KeysText");
    text->setHtml(KeysAndMouseText());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog.resize(560, 640);
    dialog.exec();
}

// Only the key counts, never Shift or Ctrl. The main keyboard's + and - zoom as the keypad's do,
// and so does = (the + key unshifted on most layouts). Navigation keys count from either block, as
// the keypad with Num Lock off sends the same keys.
std::span<const TForm1::WindowKey> TForm1::WindowKeys()
{
    // Static constexpr, so the returned span stays valid after the call. The order here is the
    // order of the rows in Help > Keys and mouse, and identical Does texts are what merge keys
    // into one row there.
    static constexpr WindowKey Keys[] = {
        {Qt::Key_Return, &TForm1::ResetBtClick, QT_TRANSLATE_NOOP("TForm1", "Reset the section (show the cube when nothing is shown)")},
        {Qt::Key_Enter, &TForm1::ResetBtClick, QT_TRANSLATE_NOOP("TForm1", "Reset the section (show the cube when nothing is shown)")},
        {Qt::Key_Escape, &TForm1::closeForm, QT_TRANSLATE_NOOP("TForm1", "Leave full screen, else close the program")},
        {Qt::Key_Home, &TForm1::UBtnClick, QT_TRANSLATE_NOOP("TForm1", "Turn about the x axis")},
        {Qt::Key_End, &TForm1::DBtnClick, QT_TRANSLATE_NOOP("TForm1", "Turn about the x axis the other way")},
        {Qt::Key_Delete, &TForm1::LBtnClick, QT_TRANSLATE_NOOP("TForm1", "Turn about the y axis")},
        {Qt::Key_PageDown, &TForm1::RBtnClick, QT_TRANSLATE_NOOP("TForm1", "Turn about the y axis the other way")},
        {Qt::Key_Insert, &TForm1::ZBtn1Click, QT_TRANSLATE_NOOP("TForm1", "Turn about the z axis")},
        {Qt::Key_PageUp, &TForm1::ZBtn2Click, QT_TRANSLATE_NOOP("TForm1", "Turn about the z axis the other way")},
        {Qt::Key_Left, &TForm1::LMBtnClick, QT_TRANSLATE_NOOP("TForm1", "Move left")},
        {Qt::Key_Right, &TForm1::RMBtnClick, QT_TRANSLATE_NOOP("TForm1", "Move right")},
        {Qt::Key_Up, &TForm1::UMBtnClick, QT_TRANSLATE_NOOP("TForm1", "Move up")},
        {Qt::Key_Down, &TForm1::DMBtnClick, QT_TRANSLATE_NOOP("TForm1", "Move down")},
        {Qt::Key_Plus, &TForm1::ZinBtnClick, QT_TRANSLATE_NOOP("TForm1", "Zoom in")},
        {Qt::Key_Equal, &TForm1::ZinBtnClick, QT_TRANSLATE_NOOP("TForm1", "Zoom in")},
        {Qt::Key_Minus, &TForm1::ZoutBtnClick, QT_TRANSLATE_NOOP("TForm1", "Zoom out")},
    };
    return Keys;
}
