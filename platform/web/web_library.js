// The browser's side of the kit: the canvas and Web Audio, reached from web_backend.cpp. The page
// (web/page.js) sets Module.velmoraCanvas and Module.velmoraAudio before the game starts.
mergeInto(LibraryManager.library, {
  $velmoraWeb: {
    sounds: [],
    // A start, a stop or a cut fades over 5 ms and a change of volume glides over 10 ms, as on
    // the desktop, so that none of them clicks.
    FADE_S: 0.005,
    GLIDE_S: 0.010,
    fadeTo: function(gain, value, seconds) {
      const now = Module.velmoraAudio.context.currentTime;
      gain.gain.cancelScheduledValues(now);
      gain.gain.setValueAtTime(gain.gain.value, now);
      gain.gain.linearRampToValueAtTime(value, now + seconds);
    },
    stopVoice: function(voice) {
      velmoraWeb.fadeTo(voice.gain, 0, velmoraWeb.FADE_S);
      voice.source.stop(Module.velmoraAudio.context.currentTime + velmoraWeb.FADE_S);
      voice.source.onended = null;
    },
  },

  velmora_web_present: function(rgba) {
    const canvas = Module.velmoraCanvas;
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4);
    canvas.getContext('2d').putImageData(new ImageData(pixels, 640, 480), 0, 0);
  },

  velmora_web_now_ms: function() { return performance.now(); },

  velmora_web_sound_load__deps: ['$velmoraWeb'],
  velmora_web_sound_load: function(id, bytes, size, voices) {
    // The page starts the game only once every sound is decoded.
    const sound = {buffer: null, voices: [], most: voices, volume: 1};
    velmoraWeb.sounds[id] = sound;
    const copy = HEAPU8.slice(bytes, bytes + size).buffer;
    Module.velmoraAudio.decoding.push(
        Module.velmoraAudio.context.decodeAudioData(copy)
            .then((buffer) => { sound.buffer = buffer; })
            .catch(() => { console.warn('velmora: a sound could not be decoded'); }));
  },

  velmora_web_sound_play__deps: ['$velmoraWeb'],
  velmora_web_sound_play: function(id, loop) {
    const sound = velmoraWeb.sounds[id];
    if (!sound || !sound.buffer) return;
    const context = Module.velmoraAudio.context;
    if (sound.voices.length >= sound.most) velmoraWeb.stopVoice(sound.voices.shift());
    const source = context.createBufferSource();
    source.buffer = sound.buffer;
    source.loop = loop != 0;
    const gain = context.createGain();
    gain.gain.setValueAtTime(0, context.currentTime);
    gain.gain.linearRampToValueAtTime(sound.volume, context.currentTime + velmoraWeb.FADE_S);
    source.connect(gain);
    gain.connect(Module.velmoraAudio.master);
    const voice = {source, gain};
    source.onended = () => { sound.voices = sound.voices.filter((v) => v !== voice); };
    sound.voices.push(voice);
    source.start();
  },

  velmora_web_sound_stop__deps: ['$velmoraWeb'],
  velmora_web_sound_stop: function(id) {
    const sound = velmoraWeb.sounds[id];
    if (!sound) return;
    sound.voices.forEach(velmoraWeb.stopVoice);
    sound.voices = [];
  },

  velmora_web_sound_volume__deps: ['$velmoraWeb'],
  velmora_web_sound_volume: function(id, gain) {
    const sound = velmoraWeb.sounds[id];
    if (!sound) return;
    sound.volume = gain;
    sound.voices.forEach((voice) => velmoraWeb.fadeTo(voice.gain, gain, velmoraWeb.GLIDE_S));
  },

  // The save folder lives in the browser's IndexedDB; a save reaches it only when written through.
  velmora_web_persist_saves: function() {
    if (Module.velmoraPersistSaves) Module.velmoraPersistSaves();
  },
});
