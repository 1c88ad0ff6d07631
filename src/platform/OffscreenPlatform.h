#pragma once

// tarvix-cli measures fonts and writes PDF files, which needs the toolkit's GUI side, but it never
// shows a window: the offscreen platform serves it on any machine, whether a display is reachable or
// not, so that a stale DISPLAY cannot stop a command. A platform named in QT_QPA_PLATFORM is kept.
// Without a session, the runtime folder the toolkit asks for is made and named.
// Call it before the application object is created.
void UseOffscreenPlatform();
