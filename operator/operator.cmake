# The printer-settings tests point libcups at a scheduler of their own.
if(TARGET test_operator)
  target_link_libraries(test_operator PRIVATE ${QUILLORY_CUPS_LIBRARY})
endif()
