#pragma once

#include <QDate>
#include <QString>

namespace zorvex {

// Where a refresh run reads and writes: the league's pages on the server, and the newest
// season's tables that the rows of the pages go into.
struct RefreshTarget {
    QString league;       // pages lie under /Refresh/<league>/
    QString serverBase;   // the refresh server (the 'srv' settings row, A1)
    QString playerTable;  // kind 1 records
    QString teamTable;    // kind 2 records
    QString lineTable;    // kind 3 records
    QDate today;          // games dated before it are played
};

} // namespace zorvex
