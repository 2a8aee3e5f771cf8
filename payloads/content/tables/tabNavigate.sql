CREATE TABLE tabNavigate (
	NaviID int NOT NULL PRIMARY KEY,
	NaviTabID int NOT NULL,
	sName nvarchar(50) NOT NULL,
	imgBack image NULL,
	iOrd int NOT NULL DEFAULT 0
)

CREATE INDEX I_tabNavigate_Tab ON tabNavigate(NaviTabID, iOrd)
