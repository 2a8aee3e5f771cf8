CREATE TABLE tabDIYTable3 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F115 varchar(30) NULL,
	F116 nvarchar(50) NULL,
	F117 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable3_ID on tabDIYTable3(ID,iOrd)
