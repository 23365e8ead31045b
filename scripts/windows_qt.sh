# shellcheck shell=bash
# The parts of scripts/windows.sh that touch the machine beyond its build
# folder: where Debian's source of Qt is fetched from, the fetch itself, and
# removing what an earlier build left in the cache. Sourced by
# scripts/windows.sh and by its tests (tests/scripts/windows_qt.sh).

# qt_source_list <codename>: the deb-src lines of the release, its updates and
# its security archive, from the archive this machine's apt sources name for
# the release, so that a local mirror or proxy is used. The security archive
# is the one the sources name for <codename>-security, else the one beside
# the release's, as Debian's own addresses and their mirrors lay them out.
qt_source_list() {
  local codename=$1 targets archive security keyring
  targets=$(apt-get indextargets --no-release-info --format '$(TARGET_OF) $(RELEASE) $(REPO_URI)')
  archive=$(awk -v r="$codename" '$1 == "deb" && $2 == r { print $3; exit }' <<<"$targets")
  if [ -z "$archive" ]; then
    echo "This machine's apt sources name no archive of $codename, to fetch Qt's source from." >&2
    return 1
  fi
  archive=${archive%/}
  security=$(awk -v r="$codename-security" '$1 == "deb" && $2 == r { print $3; exit }' <<<"$targets")
  security=${security%/}
  keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  echo "deb-src [signed-by=$keyring] $archive $codename main"
  echo "deb-src [signed-by=$keyring] $archive $codename-updates main"
  echo "deb-src [signed-by=$keyring] ${security:-$archive-security} $codename-security main"
}

# fetch_qt_source <version>: Debian's qt6-base source at that version, into
# the current folder, through an apt configuration of its own: /etc/apt is
# left as it is.
fetch_qt_source() {
  local version=$1 codename apt_opts sources
  codename=$(sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)
  mkdir -p apt/lists/partial
  qt_source_list "$codename" >apt/sources.list || return
  apt_opts=(
    -o Dir::Etc::SourceList="$PWD/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$PWD/apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
    -o APT::Sandbox::User="$(id -un)"
  )
  apt-get "${apt_opts[@]}" -q update || return
  # Read whole: a grep -q in a pipe would leave apt-cache to die of SIGPIPE.
  sources=$(apt-cache "${apt_opts[@]}" showsrc qt6-base) || return
  if ! grep -qx "Version: $version" <<<"$sources"; then
    echo "Debian's archive no longer has qt6-base $version, the version of the installed" >&2
    echo "host Qt (qt6-base-dev), so Qt for Windows cannot be built to match it." >&2
    echo "Upgrade the host's Qt (apt-get install --only-upgrade qt6-base-dev) and run this again." >&2
    return 1
  fi
  apt-get "${apt_opts[@]}" -q source "qt6-base=$version"
}

# The file that marks a folder as this script's own, and so its to remove.
own_mark=.made-by-combiperm-windows

# check_cache <folder>: fails unless the folder can be a cache of its own: not
# empty, not the root, not a user's home.
check_cache() {
  local folder home
  if [ -z "$1" ]; then
    echo "No cache folder was given: set COMBIPERM_CACHE to a folder of its own." >&2
    return 1
  fi
  folder=$(realpath -m -- "$1")
  if [ "$folder" = / ]; then
    echo "The cache folder '$1' is the root: set COMBIPERM_CACHE to a folder of its own." >&2
    return 1
  fi
  while IFS= read -r home; do
    if [ -n "$home" ] && [ "$folder" = "$(realpath -m -- "$home")" ]; then
      echo "The cache folder '$1' is a home: set COMBIPERM_CACHE to a folder of its own." >&2
      return 1
    fi
  done < <(printf '%s\n' "${HOME:-}"; getent passwd | cut -d: -f6)
}

# mark_own <folder>: marks a folder this script made.
mark_own() {
  touch "$1/$own_mark"
}

# remove_own <folder>...: removes each folder that this script made, and fails
# on one it did not: a folder without the mark, or without the stamp that
# earlier versions of this script left in the Qt they built.
remove_own() {
  local folder
  for folder; do
    [ -e "$folder" ] || continue
    if [ ! -f "$folder/$own_mark" ] && [ ! -f "$folder/combiperm.stamp" ]; then
      echo "$folder was not made by scripts/windows.sh, so it is left as it is:" >&2
      echo "move it away, or set COMBIPERM_CACHE to a folder of its own." >&2
      return 1
    fi
    rm -rf -- "$folder"
  done
}
