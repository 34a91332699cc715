# Metafile pictures: libwmf (WMF) and libemf2svg (EMF), both in
# quillory-decoder, write SVG, which Qt SVG draws.
find_package(Qt6 REQUIRED COMPONENTS Svg)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBWMF REQUIRED IMPORTED_TARGET GLOBAL libwmf)
find_library(EMF2SVG_LIBRARY NAMES emf2svg REQUIRED)
find_path(EMF2SVG_INCLUDE_DIR emf2svg.h REQUIRED)
target_link_libraries(q_platform PUBLIC Qt6::Svg)
# Raw label-printer jobs go to CUPS queues through libcups, which the
# program opens on the first job (modCupsLibrary): only its header is used
# here.
find_path(QUILLORY_SPOOL_CUPS_INCLUDE_DIR cups/cups.h REQUIRED)
target_include_directories(q_platform PRIVATE ${QUILLORY_SPOOL_CUPS_INCLUDE_DIR})
# The keyset of a recordset reads its keys through SQLite's own interface.
find_library(QUILLORY_SQLITE_LIBRARY NAMES sqlite3 REQUIRED)
target_link_libraries(q_platform PUBLIC ${QUILLORY_SQLITE_LIBRARY})
# A walk over a PostgreSQL table reads a server cursor through libpq, which
# the walk opens on first use (Qt's driver has loaded it by then): only its
# header is used here.
find_path(QUILLORY_PQ_INCLUDE_DIR libpq-fe.h PATH_SUFFIXES postgresql REQUIRED)
target_include_directories(q_platform PRIVATE ${QUILLORY_PQ_INCLUDE_DIR})
# The round-trip guard stands in for the client library's calls that wait
# on the server (adoRoundTripGuard.cpp): every program exports them, so
# that Qt's driver, loaded later, calls them.
foreach(call PQexec PQgetResult PQexecParams PQprepare PQexecPrepared)
  target_link_options(q_platform INTERFACE "LINKER:--export-dynamic-symbol=${call}")
endforeach()
# Scanners through SANE: its header only, the library is opened when a
# scanner is first asked for, so the programs do not link it.
find_path(QUILLORY_SANE_INCLUDE_DIR sane/sane.h REQUIRED)
target_include_directories(q_platform PUBLIC ${QUILLORY_SANE_INCLUDE_DIR})
