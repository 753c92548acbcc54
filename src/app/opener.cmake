# Opening a saved document with its application (core: no widgets).
target_sources(rondas_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DocumentOpener.h ${CMAKE_CURRENT_LIST_DIR}/DocumentOpener.cpp)
