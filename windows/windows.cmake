# The printer-settings tests point libcups at a scheduler of their own.
if(TARGET test_windows)
  target_link_libraries(test_windows PRIVATE ${QUILLORY_CUPS_LIBRARY})
endif()
