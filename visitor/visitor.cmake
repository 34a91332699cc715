# The company file operations copy a live company with SQLite's online
# backup, which Qt's driver does not offer.
find_library(QUILLORY_SQLITE3_LIBRARY NAMES sqlite3 REQUIRED)
if(TARGET q_visitor)
  target_link_libraries(q_visitor PUBLIC ${QUILLORY_SQLITE3_LIBRARY})
endif()
