#!/usr/bin/env bash
# Builds the Debian packages lesmora and lesmora-server and proves them on this machine:
# lintian, desktop-file-validate and appstreamcli validate on their contents; dpkg -i;
# the installed program started under Xvfb from its menu entry's Exec line (screenshot);
# the installed service started with its unit file's command, its dashboard key file
# (made at install, 0640 root:lesmora-server) asked for by the dashboard and the list,
# one result line sent and read back with the key; dpkg -r, and no file of theirs left
# but the server's database, the key and the settings file (kept until a purge);
# finally dpkg --purge, which takes the key too.
#   scripts/packages.sh        (root or sudo; BUILD_DIR as in scripts/build.sh)
# Packages, screenshots and logs: <build>/packages/ (PACKAGES_OUT names another folder
# for screenshots and logs). Packages of these names already installed are replaced.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
build_dir=$(cd "${BUILD_DIR:-build}" && pwd)
package_dir=$build_dir/packages
out=${PACKAGES_OUT:-$package_dir/check}
mkdir -p "$out"
out=$(cd "$out" && pwd)

sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
as_root() { "${sudo_cmd[@]}" "$@"; }

step() { echo "packages: $*"; }
fail() {
  echo "packages: FAILED: $*" >&2
  exit 1
}

work=$(mktemp -d)
program=""
xvfb=""
server=""
cleanup() {
  [[ -n "$program" ]] && kill "$program" 2>/dev/null || true
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  [[ -n "$server" ]] && as_root kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  # A run that stopped half-way leaves nothing installed.
  for package in lesmora lesmora-server; do
    if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
      echo "packages: purging $package after a failed run"
      as_root dpkg --purge "$package" >/dev/null || true
    fi
  done
  rm -rf "$work"
}
trap cleanup EXIT

# --- Build -------------------------------------------------------------------------
step "building the packages"
rm -f "$package_dir"/*.deb
(cd "$build_dir" && cpack -G DEB >"$out/cpack.log" 2>&1) || {
  cat "$out/cpack.log"
  fail "cpack"
}
debs=()
for package in lesmora lesmora-server; do
  deb=$(ls "$package_dir/${package}_"*.deb 2>/dev/null | head -n 1 || true)
  [[ -n "$deb" ]] || fail "no package $package in $package_dir"
  debs+=("$deb")
  step "built $(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"
done

# --- Check -------------------------------------------------------------------------
step "lintian"
lintian_args=(--display-info --fail-on error,warning)
[[ $(id -u) -eq 0 ]] && lintian_args+=(--allow-root)
lintian "${lintian_args[@]}" "${debs[@]}" | tee "$out/lintian.txt" || fail "lintian found errors"
step "lintian: $(grep -c '^E:' "$out/lintian.txt" || true) errors, $(grep -c '^W:' "$out/lintian.txt" || true) warnings"

for deb in "${debs[@]}"; do dpkg-deb -x "$deb" "$work/contents"; done
desktop_file=$work/contents/usr/share/applications/de.corvello.Lesmora.desktop
metainfo=$work/contents/usr/share/metainfo/de.corvello.Lesmora.metainfo.xml
step "desktop-file-validate"
report=$(desktop-file-validate "$desktop_file" 2>&1) || fail "desktop-file-validate: $report"
[[ -z "$report" ]] || fail "desktop-file-validate: $report"
step "appstreamcli validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

# --- Install -----------------------------------------------------------------------
for package in lesmora lesmora-server; do
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "installed"; then
    step "removing the $package found installed before"
    as_root dpkg --purge "$package" >/dev/null
  fi
done
step "dpkg -i"
as_root dpkg -i "${debs[@]}" >"$out/dpkg-install.log" 2>&1 || {
  cat "$out/dpkg-install.log"
  fail "dpkg -i (missing dependencies? scripts/install-deps.sh installs them)"
}
dpkg -L lesmora lesmora-server | sort -u >"$work/files.txt"
cat /var/lib/dpkg/info/lesmora-server.conffiles >"$work/conffiles.txt"
getent passwd lesmora-server >/dev/null || fail "the system user lesmora-server is missing"

# --- The icon and the menu entry as the desktop finds them ---------------------------
"$build_dir/tools/desktopentry/desktopentryshot" /usr "$out/icon-sheet.png" 2>/dev/null ||
  fail "the installed icon or menu entry was not found"

# --- The program, from its menu entry ------------------------------------------------
installed_entry=/usr/share/applications/de.corvello.Lesmora.desktop
[[ -f "$installed_entry" ]] || fail "$installed_entry is not installed"
exec_line=$(sed -n 's/^Exec=//p' "$installed_entry" | head -n 1)
# Field codes (%f, %U, ...) stand for files and addresses; none are given here.
read -r -a command <<<"$(sed 's/%[a-zA-Z]//g' <<<"$exec_line")"
step "starting '$exec_line' from the menu entry under Xvfb"
display=:$((150 + RANDOM % 100))
Xvfb "$display" -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 0.5
mkdir -p -m 700 "$work/home" "$work/cwd"
(cd "$work/cwd" && exec env -i DISPLAY="$display" HOME="$work/home" PATH=/usr/bin:/bin \
  XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/home" \
  SDL_AUDIODRIVER=dummy "${command[@]}") >"$out/program.log" 2>&1 &
program=$!
window=""
for _ in $(seq 1 60); do
  window=$(DISPLAY=$display xdotool search --name "LESMORA" 2>/dev/null | tail -n 1 || true)
  [[ -n "$window" ]] && break
  kill -0 "$program" 2>/dev/null || break
  sleep 0.25
done
[[ -n "$window" ]] || {
  cat "$out/program.log"
  fail "the installed program showed no window"
}
sleep 2
kill -0 "$program" 2>/dev/null || fail "the installed program ended by itself"
executable=$(readlink "/proc/$program/exe")
[[ "$executable" == /usr/bin/* ]] || fail "the program ran from $executable"
DISPLAY=$display import -window root "$work/screen.png"
convert "$work/screen.png" -bordercolor black -border 1 -trim +repage "$out/installed-program.png"
step "window of $executable: $out/installed-program.png"
kill "$program" && wait "$program" 2>/dev/null || true
program=""
kill "$xvfb" && wait "$xvfb" 2>/dev/null || true
xvfb=""

# --- The service, with its unit file's command ---------------------------------------
unit=/usr/lib/systemd/system/lesmora-server.service
[[ -f "$unit" ]] || fail "$unit is not installed"
if command -v systemd-analyze >/dev/null; then
  systemd-analyze verify "$unit" || fail "systemd-analyze verify $unit"
  step "systemd-analyze verify: the unit is sound"
else
  step "systemd-analyze is not installed (package systemd): the unit is not verified"
fi
# The unit's Environment= lines, then its EnvironmentFile, then ExecStart with systemd's
# expansion: ${NAME} stays one word, $NAME splits at white space.
mapfile -d '' -t server_command < <(python3 - "$unit" <<'EOF'
import re, shlex, sys
environment, exec_start = {}, None
def assign(text):
    name, _, value = text.partition("=")
    environment[name.strip()] = value
for line in open(sys.argv[1]):
    line = line.strip()
    key, _, value = line.partition("=")
    if key == "Environment":
        for word in shlex.split(value):
            assign(word)
    elif key == "EnvironmentFile":
        path = value.lstrip("-")
        try:
            for entry in open(path):
                entry = entry.strip()
                if entry and not entry.startswith("#") and "=" in entry:
                    name, _, text = entry.partition("=")
                    words = shlex.split(text)
                    environment[name.strip()] = " ".join(words)
        except FileNotFoundError:
            if not value.startswith("-"):
                raise
    elif key == "ExecStart":
        exec_start = value
words = []
for word in shlex.split(exec_start):
    whole = re.fullmatch(r"\$([A-Za-z_][A-Za-z0-9_]*)", word)
    if whole:
        words += environment.get(whole.group(1), "").split()
    else:
        words.append(re.sub(r"\$\{([A-Za-z_][A-Za-z0-9_]*)\}",
                            lambda m: environment.get(m.group(1), ""), word))
sys.stdout.write("".join(w + "\0" for w in words))
EOF
)
user=$(sed -n 's/^User=//p' "$unit")
state=$(sed -n 's/^StateDirectory=//p' "$unit")
[[ -n "$user" && -n "$state" ]] || fail "the unit names no User= or StateDirectory="
# The service never runs without its key: the command names the key file, made at
# install, readable by root and the service's group only.
key_file=$(printf '%s\n' "${server_command[@]}" | sed -n '/^--dashboard-key-file$/{n;p}')
[[ -n "$key_file" ]] || fail "the service's command has no --dashboard-key-file"
printf '%s\n' "${server_command[@]}" | grep -qx -- '--dashboard-key' &&
  fail "the service's command puts the key on the command line"
key_state=$(as_root stat -c '%a %U:%G %s' "$key_file") || fail "no key file $key_file"
[[ "$key_state" == "640 root:$user "* ]] ||
  fail "$key_file is $key_state, not 640 root:$user"
[[ "${key_state##* }" -gt 1 ]] || fail "$key_file is empty"
grep -q "$key_file" "$out/dpkg-install.log" || fail "the install message does not name $key_file"
step "key file $key_file: mode, owner and group $key_state bytes"
key_before=$(as_root cat "$key_file")
as_root dpkg -i "${debs[@]}" >"$out/dpkg-upgrade.log" 2>&1 || {
  cat "$out/dpkg-upgrade.log"
  fail "dpkg -i over the installed packages"
}
[[ "$(as_root cat "$key_file")" == "$key_before" ]] || fail "installing again changed the key"
step "installed again over itself: the key stays"
listen=$(printf '%s\n' "${server_command[@]}" | sed -n '/^--listen$/{n;p}')
port=${listen##*:}
[[ -n "$port" ]] || fail "no --listen in the service's command"
if (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
  fail "port $port (from /etc/default/lesmora-server) is taken on this machine"
fi
step "starting the service as $user: ${server_command[*]}"
as_root install -d -o "$user" -g "$user" "/var/lib/$state"
# As systemd runs it: the unit's user, with the one capability the unit grants.
"${sudo_cmd[@]}" setpriv --reuid="$user" --regid="$user" --init-groups \
  --inh-caps=+net_bind_service --ambient-caps=+net_bind_service -- \
  "${server_command[@]}" >"$out/server.log" 2>&1 &
server=$!
line="MAUS||Paket|450"
key=$(as_root head -n 1 "$key_file")
python3 - "$port" "$line" "$key" <<'EOF' || { cat "$out/server.log"; fail "the service did not keep the result line or did not ask for its key"; }
import sys, time, urllib.error, urllib.parse, urllib.request
port, line, key = sys.argv[1], sys.argv[2], sys.argv[3]
base = f"http://127.0.0.1:{port}"

def status(path, headers={}, data=None):
    try:
        request = urllib.request.Request(base + path, headers=headers, data=data)
        return urllib.request.urlopen(request, timeout=5).status
    except urllib.error.HTTPError as error:
        return error.code

for attempt in range(100):
    try:
        status("/code/CodeDaten.txt")
        break
    except OSError:
        time.sleep(0.1)
# The installed service shows nothing of the results without its key.
for path in ("/", "/results.csv", "/code/CodeDaten.txt"):
    if status(path) != 401:
        sys.exit(f"packages: {path} answers without the dashboard key")
if status("/code/CodeDaten.txt", {"Authorization": "Bearer wrong-" + key}) != 401:
    sys.exit("packages: the list answers a wrong key")
print("packages: the dashboard, the CSV and the list ask for the key (401 without it)")
reply = urllib.request.urlopen(base + "/code/code.php?code=" + urllib.parse.quote(line), timeout=5)
print("packages: sent", line, "without a key ->", reply.status, reply.read().decode().strip())
request = urllib.request.Request(base + "/code/CodeDaten.txt",
                                 headers={"Authorization": "Bearer " + key})
listed = urllib.request.urlopen(request, timeout=5).read().decode()
if line not in listed.splitlines():
    sys.exit(f"packages: the list does not hold {line}: {listed!r}")
print("packages: read back", line, "from /code/CodeDaten.txt with the key")
class NoRedirect(urllib.request.HTTPRedirectHandler):
    def redirect_request(self, *args):
        return None
opener = urllib.request.build_opener(NoRedirect)
try:
    opener.open(base + "/login", data=urllib.parse.urlencode({"key": key}).encode(), timeout=5)
    sys.exit("packages: the log-in did not answer 303")
except urllib.error.HTTPError as error:
    cookie = error.headers.get("Set-Cookie", "")
    if error.code != 303 or not cookie.startswith("lesmora_session="):
        sys.exit(f"packages: the log-in answered {error.code} {cookie!r}")
if status("/", {"Cookie": cookie.split(";")[0]}) != 200:
    sys.exit("packages: the session of the log-in does not open the dashboard")
print("packages: the key logs in to the dashboard")
EOF
as_root kill "$server"
wait "$server" 2>/dev/null || true
server=""
if (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
  fail "port $port is still served after the service was stopped"
fi
as_root ls -l "/var/lib/$state"

# --- Remove --------------------------------------------------------------------------
step "dpkg -r"
as_root dpkg -r lesmora lesmora-server >"$out/dpkg-remove.log" 2>&1 || {
  cat "$out/dpkg-remove.log"
  fail "dpkg -r"
}
left=()
while read -r path; do
  [[ -e "$path" || -L "$path" ]] || continue
  if [[ -d "$path" && ! -L "$path" ]]; then
    # Shared folders (/usr/share, ...) stay; the packages' own folders must go.
    [[ "$path" == *lesmora* ]] && left+=("$path")
  elif ! grep -qxF "$path" "$work/conffiles.txt"; then
    left+=("$path")
  fi
done <"$work/files.txt"
((${#left[@]} == 0)) || fail "left after dpkg -r: ${left[*]}"
step "after dpkg -r: no file of the packages left; kept: the settings $(cat "$work/conffiles.txt")" \
  "(dpkg keeps settings until a purge) and the database:"
database=$(as_root find "/var/lib/$state" -type f)
[[ -n "$database" ]] || fail "the database went with dpkg -r"
sed 's/^/packages:   /' <<<"$database"
as_root test -s "$key_file" || fail "the dashboard key went with dpkg -r"

step "dpkg --purge"
as_root dpkg --purge lesmora lesmora-server >>"$out/dpkg-remove.log" 2>&1 || fail "dpkg --purge"
while read -r path; do
  [[ -e "$path" ]] && fail "left after the purge: $path"
done <"$work/conffiles.txt"
[[ ! -e "/var/lib/$state" ]] || fail "/var/lib/$state is left after the purge"
[[ ! -e "$key_file" ]] || fail "$key_file is left after the purge"
step "all checks passed; screenshots and logs in $out"
