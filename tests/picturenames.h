#pragma once
#include "lesson/picture.h"
#include "solid/gxobject.h"
#include <QDomDocument>
#include <QStringList>
#include <gtest/gtest.h>

// The names printed in a picture of the solid, as plain text again (A₁ back to A1).
inline QStringList namesInPicture(const gxObject& s)
{
    QDomDocument svg;
    EXPECT_TRUE(svg.setContent(SvgPicture(s, {600, 400}, {})));
    const QDomNodeList texts = svg.elementsByTagName("text");
    QStringList names;
    for (int i = 0; i < texts.size(); ++i) {
        QString name = texts.at(i).toElement().text().trimmed();
        for (QChar& c : name)
            if (c.unicode() >= 0x2080 && c.unicode() <= 0x2089)
                c = QChar(u'0' + (c.unicode() - 0x2080));
        names << name;
    }
    return names;
}
