CREATE TABLE tabDIYTable122 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F802 nvarchar(50) NULL,
	F803 datetime NULL,
	F804 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable122_ID on tabDIYTable122(ID,iOrd)
