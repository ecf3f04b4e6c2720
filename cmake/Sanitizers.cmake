option(CORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# Sanitized programs run several times slower; test time limits are multiplied by this.
set(CORVANE_TEST_TIMEOUT_SCALE 1)
if(CORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  set(CORVANE_TEST_TIMEOUT_SCALE 4)
endif()
