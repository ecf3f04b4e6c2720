# Deployment values, compiled in. A publisher overrides them with -D at configure time.
set(CORVANE_DEFAULT_API_BASE_URL "https://api.corvane.one/api/v1/" CACHE STRING
    "Company API used when the user continues without a company connection")
set(CORVANE_APP_VERSION "${PROJECT_VERSION}" CACHE STRING "Version text reported by the package information provider")
set(CORVANE_BUILD_NUMBER "1" CACHE STRING "Build number text reported by the package information provider")
# Software centres show the pictures a package names; none unless the publisher serves them.
set(CORVANE_SCREENSHOT_BASE_URL "" CACHE STRING
    "Public https address ending in / under which the README's pictures are served, for the AppStream metainfo; empty for none")

# Secure update. The host serves the manifest and the installers; the key is the public half of
# the publisher's RSA-PSS manifest signing key (its private half never enters this repository).
set(CORVANE_UPDATE_HOST "updates.corvane.one" CACHE STRING
    "Update server host name, lower case")
set(CORVANE_MANIFEST_KEY_ID "corvane-one-release-2026-01" CACHE STRING
    "Identifier of the trusted manifest signing key")
set(CORVANE_MANIFEST_KEY_MODULUS
    "e67ab13764f03b676820fc9a305b392088d44c7dc2d77abf0e85a3a6a7c903d356482d1f31b9f6cde9f23c83c179815e0d3d8ed9bbf1a85903866e39f98d4a64dada48ca07eeffac99beae9c0dc393f3a47ceaee09e648f7cd3c78619653d83aa25690cf987f58dbf6fa02b967c904c8f27f251beb72e1cc8401e4f4497dfc1b1cfe95c47b9a9401b9e491cddc8b854d190890ba4c14893f405c2afc65725b9e8a9ca7a951fd4031440b16b6fb4e1b14da710dce941b6fa77be5266f4d4daf9d45746760b7ec411a2c9256f83e62d08c88f63344deb15ea1bc1e53e90617d719bc7883f6e640323c9090777b2fa734a4ce00856b7ac2853e61fcfd57714ab85999d2b4c3303e84fc837c4d393a2fd7ce3d0534984db46c5c8ee0da49154c37044e4746ea875119a42064c429e387eff55fadbe2289ab34bf2a807cfad2daed07bba28d4ec85c46fd58eb2f98af0c9703c9aca924106ced34f16720825c7ee59813b0ce1861e7c349634d4e06055f49a150475e3504c428c932a902d172f4c967"
    CACHE STRING "RSA modulus of the trusted manifest signing key, lower-case hexadecimal")
set(CORVANE_MANIFEST_KEY_EXPONENT "010001" CACHE STRING
    "RSA public exponent of the trusted manifest signing key, lower-case hexadecimal")
set(CORVANE_PUBLISHER_SPKI_PINS "" CACHE STRING
    "Installer publisher pins: SHA-256 of each pinned SubjectPublicKeyInfo (DER), lower-case hexadecimal, separated by ;")

# The publisher's apt repository (scripts/publish), which the package then registers with apt, so
# that the system's software updates install new releases. None by default.
set(CORVANE_APT_REPOSITORY "" CACHE STRING
    "https address ending in / of the apt repository the package registers; empty for none")
set(CORVANE_APT_SIGNING_KEY "" CACHE FILEPATH
    "The repository publisher's OpenPGP public key, armored (gpg --armor --export); needed with CORVANE_APT_REPOSITORY")

# A value of the wrong form would build a client that refuses every update or cannot start; stop
# here instead.
include(${CMAKE_CURRENT_LIST_DIR}/CheckDeploymentValues.cmake)
