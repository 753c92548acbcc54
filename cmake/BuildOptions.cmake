# The warnings and definitions that every library, program, tool, test and benchmark is built with.
# The build is kept free of warnings, so a new one stands out.
add_library(rondas_build_options INTERFACE)
target_compile_options(rondas_build_options INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(rondas_build_options INTERFACE
  RONDAS_VERSION="${PROJECT_VERSION}"
  # No silent conversions between text, bytes and addresses: each is written out where it happens.
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_FOREACH
  QT_NO_JAVA_STYLE_ITERATORS)
