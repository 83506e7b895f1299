import type { StandIn } from "../support/standIn";
import { cueSeconds } from "./podcast";

/** Gives every video these caption tracks: the lines of each language, one every `cueSeconds`. */
export function serveCaptions(outside: StandIn, tracks: Record<string, string[]>): void {
  const captionTracks = Object.entries(tracks).map(([languageCode, lines]) => {
    const path = `/api/timedtext/${languageCode}`;
    const cues = lines.map((line, cue) => `<text start="${cue * cueSeconds}" dur="${cueSeconds}">${line}</text>`);
    outside.serve(path, `<transcript>${cues.join("")}</transcript>`, "text/xml");
    return { languageCode, baseUrl: `https://www.youtube.com${path}?v=video` };
  });
  const answer = {
    playabilityStatus: { status: "OK" },
    videoDetails: { title: "A video" },
    captions: { playerCaptionsTracklistRenderer: { captionTracks } },
  };
  outside.serve("/youtubei/v1/player", JSON.stringify(answer), "application/json");
}
