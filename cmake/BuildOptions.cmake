# The warnings and definitions that every library, program, tool, test and benchmark is built with.
# The build is kept free of warnings, so a new one stands out.
add_library(rondas_build_options INTERFACE)
set(RONDAS_WARNINGS -Wall -Wextra -Wpedantic
  # A name that hides another, a class with virtual functions destroyed through its base without a
  # virtual destructor, an override that hides the base's other overloads, a cast that drops const.
  -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wcast-qual -Wold-style-cast
  # A function of our own with no declaration before it (belongs in the anonymous namespace), a
  # format string that is not a literal, conditions repeated or joined where one was meant.
  -Wmissing-declarations -Wformat=2 -Wduplicated-cond -Wlogical-op -Wextra-semi)
# For C++ only: the C compiler that the project also enables refuses some of them.
target_compile_options(rondas_build_options INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:${RONDAS_WARNINGS}>")
target_compile_definitions(rondas_build_options INTERFACE
  RONDAS_VERSION="${PROJECT_VERSION}"
  # No silent conversions between text, bytes and addresses: each is written out where it happens.
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_FOREACH
  QT_NO_JAVA_STYLE_ITERATORS)
