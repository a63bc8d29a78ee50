#pragma once
#include <QListWidget>
#include <QString>

// A panel's list of steps (the construction's, the pupil's): each step wraps to the panel's width
// and the list never scrolls sideways. A list lays its items out at their own width unless it may
// not scroll, and keeps their heights until it is told to lay them out again as it is resized.
// It scrolls by pixels, so that a step taller than a line is brought wholly into view.
inline QListWidget* NewStepList(const QString& objectName)
{
    auto* list = new QListWidget;
    list->setObjectName(objectName);
    list->setWordWrap(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setResizeMode(QListView::Adjust);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    return list;
}
