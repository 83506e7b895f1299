import { translate } from "../i18n/translate";
import "./Stamp.css";

/** A time inside a text, which plays the episode from there. */
export function Stamp({ onClick, children }: { onClick(): void; children: string }) {
  return (
    <button type="button" className="stamp" title={translate("跳到这里播放")} onClick={onClick}>
      {children}
    </button>
  );
}
