#!/usr/bin/env bash
# The publisher's half and the installation's half of the apt repository, checked by apt itself:
# packages 1.0.0 and 1.0.1 that register a repository on loopback, built in one small tree of
# their own (only the runner sees the version), published with scripts/publish and served over
# https with a test authority. apt, in a private root with the keyring and source the package
# ships and a dpkg status that has 1.0.0 installed, takes 1.0.1 as the candidate; it refuses the
# repository with one byte of its package index changed, and signed by another key.
# scripts/publish refuses a version that is not newer. lintian passes the packages that carry
# the source, and dpkg purges both of its files.
# The packages are built beside the tests' own tree rather than in it: they carry this test's
# repository and key, and rebuilding the shared tree would change the program under the tests
# that run beside this one.
# Environment: SOURCE_DIR, BUILD_DIR, GENERATOR, BUILD_TYPE, COMPILER, LAUNCHER, CXX_FLAGS,
# LINKER_FLAGS, SANITIZE (the tests' own tree's settings, so that the compiler cache serves it).
set -euo pipefail
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$SOURCE_DIR}"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d)
server=""
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Two publishers' keys, without passphrases, each in a keyring of its own.
make_key() {
  mkdir -m 700 "$work/$1"
  GNUPGHOME="$work/$1" gpg --batch --passphrase '' --quick-gen-key "$2" ed25519 sign never 2>/dev/null
}
make_key publisher "CORVANE ONE test publisher <publisher@example.com>"
make_key intruder "Someone else <intruder@example.com>"
GNUPGHOME="$work/publisher" gpg --batch --armor --export publisher@example.com > "$work/publisher.asc"

# A test authority and a certificate for localhost that it signed.
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=CORVANE ONE test authority" \
  -keyout "$work/ca.key" -out "$work/ca.pem" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" -keyout "$work/server.key" -out "$work/server.csr" 2>/dev/null
printf 'subjectAltName=DNS:localhost\nextendedKeyUsage=serverAuth\n' > "$work/server.ext"
openssl x509 -req -in "$work/server.csr" -CA "$work/ca.pem" -CAkey "$work/ca.key" -CAcreateserial -days 2 \
  -extfile "$work/server.ext" -out "$work/server.pem" 2>/dev/null

# The web server (Python's, with TLS) serves the folder it starts in; the repository appears there
# later. It picks a free port and prints it; the packages name it, so it is known before they are
# built.
mkdir -p "$work/www/corvane-one"
mkfifo "$work/server.out"
(cd "$work/www" && exec python3 -c '
import http.server, ssl, sys
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), http.server.SimpleHTTPRequestHandler)
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
' "$work/server.pem" "$work/server.key" >"$work/server.out" 2>"$work/server.log") &
server=$!
read -r port <"$work/server.out" || fail "the web server did not start: $(cat "$work/server.log")"
[[ "$port" =~ ^[0-9]+$ ]] || fail "the web server said: $port"
repository_url="https://localhost:$port/corvane-one/"

# Both versions from one tree: the second build recompiles only what the version reaches.
tree="$BUILD_DIR-apt"
packages="$work/packages"
for version in 1.0.0 1.0.1; do
  cmake -S "$SOURCE_DIR" -B "$tree" -G "$GENERATOR" -DCMAKE_BUILD_TYPE="$BUILD_TYPE" \
    -DCMAKE_CXX_COMPILER="$COMPILER" -DCMAKE_CXX_COMPILER_LAUNCHER="$LAUNCHER" -DCMAKE_CXX_FLAGS="$CXX_FLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="$LINKER_FLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$LINKER_FLAGS" \
    -DCMAKE_MODULE_LINKER_FLAGS="$LINKER_FLAGS" -DCORVANE_SANITIZE="$SANITIZE" \
    -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_BENCHMARKS=OFF -DCORVANE_APP_VERSION=$version -DCORVANE_BUILD_NUMBER=1 \
    -DCORVANE_APT_REPOSITORY="$repository_url" -DCORVANE_APT_SIGNING_KEY="$work/publisher.asc" \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "configuring $version"; }
  cmake --build "$tree" -j2 --target corvane_one App AppWebView package_files >"$work/build.log" 2>&1 ||
    { tail -50 "$work/build.log"; fail "building $version"; }
  cpack --config "$tree/CPackConfig.cmake" -G DEB -B "$packages/$version" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "packing $version"; }
done
old_deb=$(echo "$packages"/1.0.0/corvane-one_*.deb)
new_deb=$(echo "$packages"/1.0.1/corvane-one_*.deb)
[ "$(dpkg-deb --field "$old_deb" Version)" = 1.0.0+build1 ] || fail "the first package is $(dpkg-deb --field "$old_deb" Version)"
[ "$(dpkg-deb --field "$new_deb" Version)" = 1.0.1+build1 ] || fail "the second package is $(dpkg-deb --field "$new_deb" Version)"

# The package with the source passes lintian as the one without it does, and apt keeps the source
# as a conffile.
for deb in "$old_deb" "$new_deb"; do
  lintian -I --pedantic --fail-on warning "$deb" > "$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian: $deb"; }
  ! grep -q "^[EW]: " "$work/lintian.log" || { cat "$work/lintian.log"; fail "lintian warns: $deb"; }
done
[ "$(dpkg-deb --ctrl-tarfile "$old_deb" | tar -xO ./conffiles)" = /etc/apt/sources.list.d/corvane-one.sources ] ||
  fail "the source is not the package's only conffile"
shipped="$work/shipped"
dpkg-deb -x "$old_deb" "$shipped"
grep -qx "URIs: $repository_url" "$shipped/etc/apt/sources.list.d/corvane-one.sources" || fail "the source does not name $repository_url"
grep -qx "Signed-By: /usr/share/keyrings/corvane-one.gpg" "$shipped/etc/apt/sources.list.d/corvane-one.sources" ||
  fail "the source does not name the package's keyring"

# Publishing: both versions, one at a time; then neither the same nor an older one again.
export GNUPGHOME="$work/publisher"
repo="$work/www/corvane-one"
"$SOURCE_DIR/scripts/publish" --key publisher@example.com "$repo" "$old_deb" >/dev/null
"$SOURCE_DIR/scripts/publish" --key publisher@example.com "$repo" "$new_deb" >/dev/null
[ -f "$repo/pool/main/c/corvane-one/$(basename "$old_deb")" ] || fail "publishing 1.0.1 dropped 1.0.0 from the pool"
published=$(cd "$repo" && find . -type f -exec sha256sum {} + | sort)
for deb in "$new_deb" "$old_deb"; do
  if "$SOURCE_DIR/scripts/publish" --key publisher@example.com "$repo" "$deb" >"$work/publish.log" 2>&1; then
    fail "publish took $(dpkg-deb --field "$deb" Version) over 1.0.1+build1"
  fi
  grep -q "is not newer than 1.0.1+build1" "$work/publish.log" || { cat "$work/publish.log"; fail "publish refused without saying why"; }
  [ "$(cd "$repo" && find . -type f -exec sha256sum {} + | sort)" = "$published" ] || fail "a refused publish changed the repository"
done
unset GNUPGHOME

# apt in a root of its own: its configuration, sources, lists, caches and dpkg status are there,
# and APT_CONFIG keeps the machine's own configuration out. The package's source and keyring,
# with the keyring's path moved into this root.
root="$work/apt-root"
mkdir -p "$root/etc/apt/sources.list.d" "$root/etc/apt/apt.conf.d" "$root/etc/apt/preferences.d" \
  "$root/etc/apt/trusted.gpg.d" "$root/var/lib/apt/lists/partial" "$root/var/cache/apt/archives/partial" \
  "$root/var/lib/dpkg" "$root/usr/share/keyrings"
cp "$shipped/usr/share/keyrings/corvane-one.gpg" "$root/usr/share/keyrings/"
sed "s|^Signed-By: /|Signed-By: $root/|" "$shipped/etc/apt/sources.list.d/corvane-one.sources" \
  > "$root/etc/apt/sources.list.d/corvane-one.sources"
{ echo "Status: install ok installed"; dpkg-deb --field "$old_deb"; } > "$root/var/lib/dpkg/status"
cat > "$work/apt.conf" <<EOF
Dir "$root/";
Dir::State::status "$root/var/lib/dpkg/status";
APT::Sandbox::User "root";
Debug::NoLocking "true";
Acquire::Languages "none";
Acquire::https::CaInfo "$work/ca.pem";
EOF
export APT_CONFIG="$work/apt.conf"
apt_get() { apt-get -o Dir="$root/" -q "$@"; }
candidate() { apt-cache -o Dir="$root/" policy corvane-one | sed -n 's/^  Candidate: //p'; }
fresh_update() {
  rm -rf "$root/var/lib/apt/lists" "$root/var/cache/apt/"*.bin
  mkdir -p "$root/var/lib/apt/lists/partial"
  apt_get update > "$work/update.log" 2>&1
}

fresh_update || { cat "$work/update.log"; fail "apt refused the signed repository"; }
! grep -q "^[WE]:" "$work/update.log" || { cat "$work/update.log"; fail "apt warned about the signed repository"; }
policy=$(apt-cache -o Dir="$root/" policy corvane-one)
grep -q "Installed: 1.0.0+build1" <<<"$policy" || fail "apt does not see 1.0.0 installed: $policy"
[ "$(candidate)" = 1.0.1+build1 ] || fail "the candidate is not 1.0.1: $policy"

# One byte of the index apt fetches, changed where its Release hash cannot follow.
index="$repo/dists/stable/main/binary-$(dpkg-deb --field "$old_deb" Architecture)/Packages.gz"
cp "$index" "$work/Packages.gz"
size=$(stat -c %s "$index")
offset=$((size / 2))
byte=$(od -An -tu1 -j "$offset" -N1 "$index" | tr -d ' ')
printf "$(printf '\\%03o' $(((byte + 1) % 256)))" | dd of="$index" bs=1 seek="$offset" conv=notrunc status=none
if fresh_update; then
  fail "apt took a changed Packages.gz"
fi
grep -q "^E: Failed to fetch ${repository_url}dists/stable/main/binary-.*/Packages.gz  Hash Sum mismatch" "$work/update.log" ||
  { cat "$work/update.log"; fail "apt refused the changed index for another reason"; }
[ "$(candidate)" != 1.0.1+build1 ] || fail "apt offers 1.0.1 from a changed index"
cp "$work/Packages.gz" "$index"

# The same indexes, signed by another key.
for signature in InRelease Release.gpg; do
  cp "$repo/dists/stable/$signature" "$work/$signature"
done
GNUPGHOME="$work/intruder" gpg --batch --yes --clearsign --output "$repo/dists/stable/InRelease" "$repo/dists/stable/Release"
GNUPGHOME="$work/intruder" gpg --batch --yes --armor --detach-sign --output "$repo/dists/stable/Release.gpg" "$repo/dists/stable/Release"
if fresh_update; then
  fail "apt took the repository signed by another key"
fi
intruder=$(GNUPGHOME="$work/intruder" gpg --batch --with-colons --list-keys | awk -F: '$1 == "pub" { print $5; exit }')
grep -q "NO_PUBKEY $intruder" "$work/update.log" && grep -q "^E: The repository '.*' is not signed." "$work/update.log" ||
  { cat "$work/update.log"; fail "apt refused the other key's signature for another reason"; }
[ "$(candidate)" != 1.0.1+build1 ] || fail "apt offers 1.0.1 signed by another key"
for signature in InRelease Release.gpg; do
  cp "$work/$signature" "$repo/dists/stable/$signature"
done
fresh_update || { cat "$work/update.log"; fail "apt refused the restored repository"; }
[ "$(candidate)" = 1.0.1+build1 ] || fail "the restored repository offers no 1.0.1"

# Purging the package removes its source and its keyring (dpkg in a root of its own, without the
# program's dependencies, which it never runs).
unset APT_CONFIG
dpkg_root="$work/dpkg-root"
mkdir -p "$dpkg_root/var/lib/dpkg/info" "$dpkg_root/var/lib/dpkg/updates" "$dpkg_root/var/lib/dpkg/triggers"
touch "$dpkg_root/var/lib/dpkg/status" "$dpkg_root/var/lib/dpkg/available"
dpkg_in_root() { dpkg --root="$dpkg_root" --log=/dev/null --force-depends --force-not-root --force-script-chrootless "$@"; }
dpkg_in_root --install "$old_deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg could not install 1.0.0"; }
for file in etc/apt/sources.list.d/corvane-one.sources usr/share/keyrings/corvane-one.gpg; do
  [ -f "$dpkg_root/$file" ] || fail "installing did not place /$file"
done
dpkg_in_root --purge corvane-one >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg could not purge"; }
for file in etc/apt/sources.list.d/corvane-one.sources usr/share/keyrings/corvane-one.gpg; do
  [ ! -e "$dpkg_root/$file" ] || fail "purging left /$file"
done
echo "apt takes 1.0.1 from the signed repository and refuses it changed or signed by another key"
