#!/usr/bin/env bash
# A throw-away PostgreSQL cluster for the server's tests, in a folder of its own, on a
# Unix socket in that folder (no TCP port). Needs Debian's postgresql (install-deps.sh).
#
#   postgres-test-cluster.sh start DIR   makes and starts the cluster; prints its URI
#   postgres-test-cluster.sh stop DIR    stops it and removes DIR
#   postgres-test-cluster.sh restart DIR stops and starts it again (the data stay)
#
# PostgreSQL refuses to run as root: as root the cluster belongs to "nobody".
set -euo pipefail

action=${1:?start, stop or restart}
dir=${2:?the cluster folder}
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
if [[ -z $bin || ! -x $bin/initdb ]]; then
  echo "postgres-test-cluster: no PostgreSQL binaries (scripts/install-deps.sh installs postgresql)" >&2
  exit 3
fi

as_owner() {
  if [[ $(id -u) -eq 0 ]]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
  else
    "$@"
  fi
}

pg_ctl_do() {
  as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/log" -w -t 30 "$@" >/dev/null
}

case $action in
  start)
    mkdir -p "$dir"
    [[ $(id -u) -eq 0 ]] && chown nobody:nogroup "$dir"
    as_owner "$bin/initdb" -D "$dir/data" -U lesmora --auth=trust --no-sync -E UTF8 \
      --locale=C.UTF-8 >"$dir/initdb.log" 2>&1
    pg_ctl_do -o "-c listen_addresses='' -c unix_socket_directories='$dir' -c max_connections=200" start
    as_owner "$bin/createdb" -h "$dir" -U lesmora lesmora
    echo "postgresql:///lesmora?host=$dir&user=lesmora"
    ;;
  restart)
    pg_ctl_do -m fast stop
    pg_ctl_do -o "-c listen_addresses='' -c unix_socket_directories='$dir' -c max_connections=200" start
    ;;
  stop)
    [[ -d $dir/data ]] && pg_ctl_do -m immediate stop || true
    rm -rf "$dir"
    ;;
  *)
    echo "postgres-test-cluster: unknown action $action" >&2
    exit 2
    ;;
esac
