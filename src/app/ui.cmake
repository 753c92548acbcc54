# The main window and its parts (rondas_ui), and what they read without widgets (rondas_core).
target_sources(rondas_core PRIVATE SessionContext.h SessionContext.cpp ScopeLoader.h ScopeLoader.cpp)
target_sources(rondas_ui PRIVATE
  TFMain.h TFMain.cpp TFMainUi.h TFMainUi.cpp MdiTabSet.h MdiTabSet.cpp MainStatusBar.h MainStatusBar.cpp
  MenuWindows.h MenuWindows.cpp)
