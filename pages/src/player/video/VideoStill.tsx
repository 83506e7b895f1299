import { youtube } from "../../bridge/addresses";
import { Cover } from "../../ui/Cover";

export function VideoStill({ videoId }: { videoId: string }) {
  return (
    <Cover className="video-still" src={youtube.still(videoId, "maxres")} fallbackSrc={youtube.still(videoId, "hq")} />
  );
}
