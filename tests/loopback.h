#pragma once

// TCP ports on 127.0.0.1, for the servers a test starts of its own.

// A port no one listens on now; 0 when none could be found.
int free_loopback_port();
// Whether something takes connections on it.
bool loopback_port_listens(int port);
