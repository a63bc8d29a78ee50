#pragma once
#include <QString>

// The files that come with the program (translations, example lessons) are found from where the
// program itself is, never from a fixed prefix, so that an installed copy works wherever its tree
// was unpacked, and a build runs with the files of its own build tree.
//
// The folder NAME ("translations", "examples") of the installed tree, else the one beside the
// program in a build tree; empty when neither exists.
QString ShippedFolder(const QString& name);
