# Printer queues, their options and capabilities are read with libcups.
find_library(QUILLORY_CUPS_LIBRARY NAMES cups REQUIRED)
find_path(QUILLORY_CUPS_INCLUDE_DIR cups/cups.h REQUIRED)
target_include_directories(q_print PRIVATE ${QUILLORY_CUPS_INCLUDE_DIR})
target_link_libraries(q_print PUBLIC ${QUILLORY_CUPS_LIBRARY})
