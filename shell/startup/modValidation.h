#pragma once
// The check at start-up that the installation is complete: the program's
// databases and the build's extra files are in the application data folder,
// and Qt SQL can make SQLite connections. When something is missing the
// user decides whether start-up goes on (Yes) or ends (No); the check
// changes nothing on disk.
//
// The shared libraries the programs link are found by the system loader
// before the program runs, so no list of system files is kept.
#include <QString>
#include <QStringList>
#include <functional>

namespace modValidation {

// buildFiles: the running build's own required files (the program's
// start-up knows them).
bool checkPrerequisites(const QStringList& buildFiles = {});
bool checkRequiredFiles(const QStringList& buildFiles = {});
bool checkDataAccessComponents();

// Each: a CR LF, "missing file " and the path for every missing file, in
// list order; empty when nothing is missing. A folder does not count.
QString getMissingApplicationDataFiles();
QString getMissingBuildFiles(const QStringList& buildFiles);

// The settings and language databases, then the barcode identifier and
// template databases when a subsystem of this build opens them.
QStringList getRequiredApplicationDataFiles();

// The Qt SQL driver that must be present ("QSQLITE"; tests change it).
void setRequiredSqlDriver(const QString& driverName);

} // namespace modValidation
