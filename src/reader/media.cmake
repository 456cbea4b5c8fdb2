# Sound clips, the clipboard watch and the look-up menu; included by this folder's CMakeLists.txt.
set(media_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(lumio_core PRIVATE
  ${media_dir}/clip_player.h ${media_dir}/clip_player.cpp
  ${media_dir}/plain_text.h ${media_dir}/plain_text.cpp
  ${media_dir}/clipboard_watch.h ${media_dir}/clipboard_watch.cpp
  ${media_dir}/lookup_addresses.h ${media_dir}/lookup_addresses.cpp)
target_sources(lumio_ui PRIVATE
  ${media_dir}/lookup_menu.h ${media_dir}/lookup_menu.cpp)
