// A Socket.IO server that a test steers through its standard streams, one JSON object a line.
//
//   node server.js PORT          listens on loopback; port 0 takes any free one
//   reports   {"port"}, {"connected", "protocol", "query"}, {"event", "data"}
//   obeys     {"emit", "data"} sends an event, {"raw"} sends a packet as it stands, {"drop"} cuts the connection
const http = require("http");
const readline = require("readline");
const { Server } = require("socket.io");

const report = (fact) => console.log(JSON.stringify(fact));

const listener = http.createServer();
// The heartbeat is quick so that a test sees several beats in under a second.
const server = new Server(listener, { path: "/publish/", allowEIO3: true, pingInterval: 100, pingTimeout: 2000 });

server.on("connection", (socket) => {
    report({ connected: socket.id, protocol: socket.conn.protocol, query: socket.handshake.query });
    socket.onAny((event, data) => report({ event, data }));
});

const commands = readline.createInterface({ input: process.stdin });
commands.on("close", () => process.exit());
commands.on("line", (line) => {
    const command = JSON.parse(line);
    for (const socket of server.sockets.sockets.values()) {
        if ("emit" in command) socket.emit(command.emit, command.data);
        if ("raw" in command) socket.conn.write(command.raw);
        if ("drop" in command) socket.conn.close();
    }
});

listener.listen(Number(process.argv[2]), "127.0.0.1", () => report({ port: listener.address().port }));
