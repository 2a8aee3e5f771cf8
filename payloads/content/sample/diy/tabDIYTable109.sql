CREATE TABLE tabDIYTable109 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F736 nvarchar(50) NULL,
	F737 nvarchar(20) NULL,
	F738 float NULL
)

Create CLUSTERED Index tabDIYTable109_ID on tabDIYTable109(ID,iOrd)
