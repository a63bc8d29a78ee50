#pragma once
#include <QObject>
#include <QString>

// One text of the status bar. The model writes it; the main window shows whatever it holds.
class TStatusPanel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    const QString& text() const { return text_; }
    void setText(const QString& text);

signals:
    void textChanged(const QString& text);

private:
    QString text_;
};
