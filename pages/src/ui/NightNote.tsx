import { translate } from "../i18n/translate";
import { Illustration } from "./Illustration";

const dawnHour = 5;

/** In the small hours, a word to go to bed: under empty states and where a long wait begins. */
export function NightNote() {
  if (new Date().getHours() >= dawnHour) return null;
  return (
    <small className="row muted">
      <Illustration drawing="moon" width={32} />
      {translate("夜深了，听完这期早点休息")}
    </small>
  );
}
