# Sourced by the scripts that open the page in a browser: Debian's Chromium, driven by
# puppeteer-core from npm kept in build/web/tools (no browser is downloaded), and the site served on
# a free port of 127.0.0.1 for as long as the calling script runs.

page_tools=$PWD/build/web/tools

install_page_tools() {
  scripts/install-packages.sh chromium python3
  if [ ! -d "$page_tools/node_modules/puppeteer-core" ]; then
    mkdir -p "$page_tools"
    (cd "$page_tools" && npm install --silent --no-audit --no-fund --prefix . puppeteer-core@24 >/dev/null)
  fi
  export NODE_PATH=$page_tools/node_modules
}

# Serves build/web/site and sets site_url.
serve_site() {
  local port
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site >build/web/server.log 2>&1 &
  site_server=$!
  trap 'kill $site_server' EXIT
  for _ in $(seq 50); do
    (: >"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
  done
  site_url=http://127.0.0.1:$port/
}
