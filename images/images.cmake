# Cameras through Qt Multimedia.
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
if(TARGET q_images)
  target_link_libraries(q_images PUBLIC Qt6::Multimedia)
endif()
