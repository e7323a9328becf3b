# Debian packages the build and the tests need; sourced by scripts/play and scripts/test.
COILFRAY_PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache git
  libsdl2-dev libepoxy-dev libgl1-mesa-dev libgl1-mesa-dri
  libfmt-dev nlohmann-json3-dev libssl-dev libstb-dev fonts-dejavu-core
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
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
