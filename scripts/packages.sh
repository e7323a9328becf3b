# Debian packages the build and the tests need; sourced by scripts/play and scripts/test.
# The GL group is what an offscreen run needs: SDL2's "offscreen" video driver opens a Mesa EGL
# pbuffer (libEGL from glvnd plus Mesa's EGL vendor), and llvmpipe draws into it (libgl1-mesa-dri).
COILFRAY_PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache git
  libsdl2-dev libepoxy-dev
  libopenal-dev
  libcurl4-openssl-dev
  libgl1-mesa-dev libgl1-mesa-dri libgl1 libglx-mesa0 libopengl0
  libegl1 libegl-mesa0 libegl-dev libgbm1
  libfmt-dev nlohmann-json3-dev libssl-dev libstb-dev fonts-dejavu-core
  libimgui-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
)

# Installs whichever of the packages are missing (as root, or through sudo).
coilfray_install_packages() {
  local missing=()
  local package
  for package in "${COILFRAY_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "error: these Debian packages are missing and sudo is not available; install them as root:" >&2
      echo "  apt-get install ${missing[*]}" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# A sane job count: every core, but at most 16 (sanitizer builds use a lot of memory per job).
coilfray_jobs() {
  local jobs
  jobs="$(nproc 2>/dev/null || echo 2)"
  [ "$jobs" -gt 16 ] && jobs=16
  echo "$jobs"
}
