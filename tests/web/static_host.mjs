// A static web host for the site folder, as people will host it: Debian's
// nginx on 127.0.0.1, on a free port, serving the folder under a sub-path
// and the .gz files beside the others as they are (gzip_static). The
// configuration is our own, in a scratch folder; nothing else is touched.
//
//   const host = await startStaticHost({ folder, path: "/tools/uzwojenia/" });
//   host.url        -> "http://127.0.0.1:PORT/tools/uzwojenia/"
//   more copies on the same host (the same origin), each at its own path:
//   startStaticHost({ folder, path, more: [{ folder: other, path: "/tools/uzwojenia-test/" }] })
//   host.origin     -> "http://127.0.0.1:PORT"
//   host.requests() -> the paths requested so far, from nginx's access log
//   await host.stop(); await host.start();   (the same port again)
//   await host.close();                      (stopped, scratch folder gone)
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from "node:fs";
import { createServer, connect } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";

function freePort() {
  return new Promise((resolvePort, reject) => {
    const server = createServer();
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolvePort(port));
    });
  });
}

function answers(port) {
  return new Promise((resolveAnswer) => {
    const socket = connect(port, "127.0.0.1");
    socket.on("connect", () => { socket.destroy(); resolveAnswer(true); });
    socket.on("error", () => resolveAnswer(false));
  });
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

export async function startStaticHost({ folder, path, more = [], nginx = "/usr/sbin/nginx" }) {
  const scratch = mkdtempSync(join(tmpdir(), "winding-host-"));
  const port = await freePort();
  const log = join(scratch, "access.log");
  const config = join(scratch, "nginx.conf");
  writeFileSync(config, `
# Run by the tests as the user who runs them (root in CI).
user ${process.getuid() === 0 ? "root" : "nobody"};
worker_processes 1;
daemon off;
pid ${join(scratch, "nginx.pid")};
error_log ${join(scratch, "error.log")} warn;
events { worker_connections 64; }
http {
  types {
    text/html html;
    text/javascript js;
    application/manifest+json webmanifest;
    image/svg+xml svg;
    image/png png;
    application/wasm wasm;
  }
  default_type application/octet-stream;
  access_log ${log};
  client_body_temp_path ${join(scratch, "body")};
  proxy_temp_path ${join(scratch, "proxy")};
  fastcgi_temp_path ${join(scratch, "fastcgi")};
  uwsgi_temp_path ${join(scratch, "uwsgi")};
  scgi_temp_path ${join(scratch, "scgi")};
  sendfile on;
  gzip_static on;
  server {
    listen 127.0.0.1:${port};
    server_name localhost;
${[{ folder, path }, ...more].map((site) => `    location ${site.path} {
      alias ${site.folder}/;
    }
`).join("")}  }
}
`);
  let server = null;
  let errors = "";
  const host = {
    url: `http://127.0.0.1:${port}${path}`,
    origin: `http://127.0.0.1:${port}`,
    async start() {
      server = spawn(nginx, ["-p", scratch, "-c", config, "-e", join(scratch, "error.log")],
                     { stdio: ["ignore", "ignore", "pipe"] });
      server.stderr.on("data", (data) => { errors += data; });
      for (let i = 0; i < 100; i += 1) {
        if (await answers(port)) {
          return;
        }
        if (server.exitCode !== null) {
          break;
        }
        await sleep(50);
      }
      throw new Error(`nginx did not start: ${errors}${host.errorLog()}`);
    },
    async stop() {
      if (server && server.exitCode === null) {
        const ended = new Promise((done) => server.once("exit", done));
        server.kill("SIGQUIT");
        await ended;
      }
      server = null;
    },
    async close() {
      await host.stop();
      rmSync(scratch, { recursive: true, force: true });
    },
    requests() {
      if (!existsSync(log)) {
        return [];
      }
      return readFileSync(log, "utf8").split("\n").filter(Boolean)
        .map((line) => (line.match(/"[A-Z]+ (\S+) HTTP/) || [])[1] || line);
    },
    errorLog() {
      const file = join(scratch, "error.log");
      return existsSync(file) ? readFileSync(file, "utf8") : "";
    },
  };
  await host.start();
  return host;
}
