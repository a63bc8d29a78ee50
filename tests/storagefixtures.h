#pragma once
#include "platform/tinifile.h"

// The disk, except that every replacement of the file after the first is refused: a command that
// stores its keys one at a time fails half-way, one that stores them together succeeds.
class FirstWriteOnly : public TIniStorage {
public:
    TIniText Read(const QString& fileName) const override { return DiskStorage()->Read(fileName); }
    void Replace(const QString& fileName, const QByteArray& bytes) override
    {
        if (++writes > 1)
            throw EIniFileException(fileName, "a second write");
        DiskStorage()->Replace(fileName, bytes);
    }

    int writes = 0;
};
