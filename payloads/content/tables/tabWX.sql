CREATE TABLE tabWX (
	OperID int NOT NULL PRIMARY KEY,
	sOpenID varchar(64) NOT NULL,
	sNickName nvarchar(50) NULL,
	dBind datetime NULL
)

CREATE UNIQUE INDEX I_tabWX_OpenID ON tabWX(sOpenID)
