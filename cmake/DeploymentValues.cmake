# Deployment values, compiled in. A publisher overrides them with -D at configure time.
set(CORVANE_DEFAULT_API_BASE_URL "https://api.corvane.one/api/v1/" CACHE STRING
    "Company API used when the user continues without a company connection")
set(CORVANE_APP_VERSION "${PROJECT_VERSION}" CACHE STRING "Version text reported by the package information provider")
set(CORVANE_BUILD_NUMBER "1" CACHE STRING "Build number text reported by the package information provider")
