# Decoders are oracles of the tests only; the programs never link them.
if(TARGET test_dialogs)
  if(NOT TARGET ZXing::ZXing)
    find_package(ZXing REQUIRED)
  endif()
  target_link_libraries(test_dialogs PRIVATE ZXing::ZXing)
endif()
