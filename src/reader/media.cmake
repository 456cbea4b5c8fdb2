# Sound clips, the clipboard watch and the look-up menu; included by this folder's CMakeLists.txt.
target_sources(lumio_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/clip_player.h ${CMAKE_CURRENT_LIST_DIR}/clip_player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plain_text.h ${CMAKE_CURRENT_LIST_DIR}/plain_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clipboard_watch.h ${CMAKE_CURRENT_LIST_DIR}/clipboard_watch.cpp)
