#!/bin/sh
# server_pages.sh SERVER OUTDIR [LANGUAGES]: the teacher's pages and the dashboard of a real
# lesmora-server on 127.0.0.1 (a temporary SQLite file, a free port), in each language, as a
# phone (390 wide) and a desk (1280 wide) show them in headless Chromium. The signed-in pages
# are fetched with curl (Chromium takes no cookie from its command line) and shot from files:
# their style is inline, so they look as served. The dashboard is shot from the server.
set -eu
server=$1
out=$2
languages=${3:-"de fr pl en it es nl"}
mkdir -p "$out"
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
db="sqlite:$work/shots.db"
echo "a-long-password" | "$server" --db "$db" --add-admin Ida >/dev/null
"$server" --db "$db" --listen "127.0.0.1:$port" --report-rate 0 >"$work/server.log" 2>&1 &
pid=$!
base="http://127.0.0.1:$port"
for i in $(seq 1 50); do curl -s -o /dev/null "$base/teacher/login" && break; sleep 0.1; done
jar="$work/jar"
form=$(curl -s -c "$jar" -b "$jar" "$base/teacher/login" | sed -n 's/.*name="csrf" value="\([0-9a-f]*\)".*/\1/p')
curl -s -c "$jar" -b "$jar" -o /dev/null -d "csrf=$form&name=Ida&password=a-long-password" "$base/teacher/login"
csrf=$(curl -s -b "$jar" "$base/teacher" | sed -n 's/.*name="csrf" value="\([0-9a-f]*\)".*/\1/p' | head -1)
curl -s -b "$jar" -o /dev/null -d "csrf=$csrf&name=Geige Mittwoch" "$base/teacher/classes"
code=$(curl -s -b "$jar" "$base/teacher/class?id=1" | sed -n 's/.*<span class="code">\([A-Z]*\)<.*/\1/p' | head -1)
curl -s -b "$jar" -o /dev/null -F "csrf=$csrf" -F class=1 -F book=A -F lesson=3 -F due=2026-12-20 "$base/teacher/assign"
today=$(date -u +%Y-%m-%d)
for learner in "Zofia Wójcik" "Émile" "Jürgen"; do
    enc=$(python3 -c 'import sys,urllib.parse; print(urllib.parse.quote(sys.argv[1]))' "$learner")
    days=""
    for back in 0 7 14 21 28 35 49; do
        day=$(date -u -d "$today - $back days" +%Y-%m-%d)
        days="$days$day|$(( (back * 7 + ${#learner} * 5) % 70 + 5 ))|C4:3,F#5:$(( back / 7 + 1 )),B3:1,Eb4:2
"
    done
    curl -s -o /dev/null --data-urlencode "class=$code" --data-urlencode "learner=$learner" \
        --data-urlencode share=1 --data-urlencode "days=$days" "$base/api/practice"
    line="CODE|05 Mar 2026|$learner|A|3|60|130|1|0|1|0"
    curl -s -o /dev/null -H "X-Lesmora-Class: $code" \
        "$base/code/code.php?code=$(python3 -c 'import sys,urllib.parse; print(urllib.parse.quote(sys.argv[1]))' "$line")"
done
shoot() {  # name url
    for size in 390,844 1280,900; do
        chromium --headless --no-sandbox --disable-gpu --hide-scrollbars \
            --user-data-dir="$work/profile" --window-size=$size \
            --screenshot="$out/$1_${size%%,*}.png" "$2" >/dev/null 2>&1
    done
}
for lang in $languages; do
    get() { curl -s -b "$jar" -H "Accept-Language: $lang;q=0.9, en;q=0.5" "$base$1"; }
    get /teacher/login >"$work/login_$lang.html"
    get /teacher >"$work/classes_$lang.html"
    get "/teacher/class?id=1" >"$work/class_$lang.html"
    get "/teacher/learner?class=1&name=Zofia%20W%C3%B3jcik" >"$work/learner_$lang.html"
    for page in login classes class learner; do shoot "${lang}_$page" "file://$work/${page}_$lang.html"; done
    shoot "${lang}_dashboard" "$base/?lang=$lang"
done
echo "server_pages: pictures in $out"
